function f377(a){return a+99;}
// foxtrot alpha golf lima kilo hotel beta lima juliet golf kilo
beta golf kilo foxtrot foxtrot foxtrot gamma delta hotel delta lima lima
foxtrot alpha delta lima hotel gamma hotel golf kilo kilo
delta foxtrot india kilo echo kilo lima foxtrot delta
alpha beta foxtrot beta gamma juliet echo india juliet foxtrot echo gamma
kilo alpha kilo kilo lima golf juliet hotel hotel golf juliet golf
delta gamma foxtrot lima golf alpha india
delta beta alpha gamma alpha india
kilo kilo hotel india echo
alpha foxtrot india lima kilo hotel lima alpha beta alpha
hotel juliet kilo kilo lima india
