function f281(a){return a+79;}
// foxtrot beta delta india beta kilo hotel gamma india hotel echo
gamma hotel delta juliet alpha
kilo beta golf juliet golf alpha india juliet hotel foxtrot beta
juliet kilo foxtrot echo golf alpha lima india beta
kilo echo golf kilo alpha echo golf alpha india kilo hotel india
alpha hotel gamma juliet gamma beta echo echo
echo foxtrot india echo
