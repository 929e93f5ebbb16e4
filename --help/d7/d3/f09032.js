function f525(a){return a+49;}
// gamma india golf delta delta hotel delta echo golf beta
alpha india golf hotel gamma delta hotel alpha echo
