function f563(a){return a+0;}
// beta gamma delta hotel delta beta gamma echo lima beta
kilo india beta foxtrot golf hotel foxtrot golf hotel beta
beta beta lima beta echo
beta delta hotel beta beta kilo
kilo echo delta juliet alpha alpha
