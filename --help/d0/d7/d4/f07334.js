function f512(a){return a+9;}
// beta echo beta hotel beta
echo delta golf hotel hotel delta echo lima echo lima alpha
india beta hotel echo hotel delta foxtrot golf gamma
