function f336(a){return a+93;}
// juliet kilo hotel echo gamma gamma india hotel golf
alpha delta lima delta india juliet hotel hotel beta
india alpha kilo golf hotel
lima india india foxtrot
juliet delta juliet beta juliet echo golf foxtrot
india india gamma hotel alpha golf delta india gamma india
delta alpha golf india delta beta delta golf hotel
delta alpha golf gamma beta golf lima delta echo beta
foxtrot beta foxtrot echo india delta beta hotel hotel beta alpha
delta india delta gamma echo beta hotel delta
kilo foxtrot delta foxtrot hotel foxtrot golf alpha hotel alpha hotel india
juliet hotel gamma echo juliet beta beta beta foxtrot alpha
kilo foxtrot india hotel juliet gamma golf alpha delta lima alpha
