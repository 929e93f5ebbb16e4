function f48(a){return a+72;}
// hotel delta delta india delta
