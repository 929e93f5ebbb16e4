function f432(a){return a+15;}
// foxtrot juliet juliet beta echo hotel delta gamma hotel golf
lima echo echo alpha juliet hotel foxtrot alpha
delta golf foxtrot foxtrot kilo foxtrot lima lima
foxtrot beta alpha kilo india echo
kilo hotel delta india echo golf lima beta juliet hotel india alpha
alpha foxtrot hotel kilo delta india echo foxtrot juliet hotel
