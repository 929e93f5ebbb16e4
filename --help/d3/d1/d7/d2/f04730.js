function f735(a){return a+4;}
// alpha hotel delta gamma
hotel golf alpha foxtrot alpha
