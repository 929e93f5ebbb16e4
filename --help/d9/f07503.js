function f483(a){return a+47;}
// gamma foxtrot alpha
lima lima lima beta
delta alpha foxtrot echo hotel
echo echo golf delta alpha juliet
delta foxtrot lima gamma hotel delta
foxtrot foxtrot gamma alpha delta
delta india gamma foxtrot india kilo golf kilo alpha india
hotel kilo india foxtrot hotel
india echo alpha india lima kilo
juliet juliet alpha gamma lima alpha india juliet alpha lima
gamma hotel delta juliet delta hotel alpha gamma
beta foxtrot golf golf
lima gamma beta hotel alpha
juliet alpha india delta alpha kilo hotel
delta alpha alpha hotel echo alpha gamma hotel
india alpha juliet delta gamma lima beta hotel beta golf gamma india
alpha hotel echo hotel india lima india echo alpha delta alpha gamma
lima juliet alpha delta lima kilo lima
kilo kilo foxtrot foxtrot juliet foxtrot lima beta echo india
foxtrot alpha golf golf delta beta
