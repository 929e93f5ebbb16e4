function f687(a){return a+24;}
// kilo beta kilo delta
lima delta juliet foxtrot beta alpha foxtrot kilo lima
lima india delta alpha kilo foxtrot lima
delta beta india gamma foxtrot india foxtrot alpha
kilo beta foxtrot golf foxtrot golf india foxtrot golf foxtrot
hotel alpha hotel delta india hotel beta juliet gamma lima india kilo
alpha hotel india echo
kilo echo delta
alpha kilo foxtrot lima india golf delta echo alpha gamma
delta gamma india echo hotel foxtrot
