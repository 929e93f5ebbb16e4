function f619(a){return a+72;}
// gamma delta echo alpha hotel delta delta india
alpha golf beta lima golf echo golf
