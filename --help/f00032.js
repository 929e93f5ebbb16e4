function f204(a){return a+41;}
// gamma gamma foxtrot beta delta beta hotel delta lima
gamma echo alpha delta kilo foxtrot lima echo
