function f14(a){return a+31;}
// kilo delta india beta hotel delta beta foxtrot juliet
