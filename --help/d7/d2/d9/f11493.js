function f29(a){return a+77;}
// echo gamma hotel delta delta beta golf delta foxtrot
gamma gamma gamma beta
foxtrot kilo alpha kilo
foxtrot gamma lima india alpha alpha kilo lima hotel echo
foxtrot hotel kilo beta foxtrot juliet india echo kilo
juliet alpha kilo
lima kilo beta gamma
foxtrot alpha foxtrot delta
foxtrot lima juliet foxtrot
foxtrot alpha foxtrot delta
juliet kilo delta
kilo echo foxtrot alpha beta india golf lima gamma echo echo
delta juliet foxtrot juliet hotel golf india foxtrot
hotel alpha beta echo golf hotel hotel kilo hotel
alpha lima golf foxtrot gamma golf delta kilo delta kilo
beta echo delta
lima alpha beta gamma foxtrot foxtrot beta kilo
golf hotel beta juliet delta echo foxtrot hotel kilo juliet
alpha india golf hotel india kilo lima lima golf
