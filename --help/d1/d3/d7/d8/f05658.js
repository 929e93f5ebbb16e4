function f565(a){return a+60;}
// foxtrot alpha kilo echo india lima
india echo juliet delta juliet india golf beta hotel foxtrot
lima hotel lima
delta hotel delta
