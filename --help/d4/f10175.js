function f170(a){return a+91;}
// hotel hotel delta foxtrot
