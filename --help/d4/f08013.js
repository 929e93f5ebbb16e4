function f24(a){return a+71;}
// delta india delta golf foxtrot foxtrot juliet alpha beta
beta kilo kilo foxtrot lima alpha india golf
alpha lima golf lima golf
foxtrot juliet delta
foxtrot foxtrot gamma juliet gamma kilo echo hotel juliet lima delta echo
kilo delta india juliet lima beta echo beta
india beta lima kilo
gamma kilo alpha
alpha lima alpha lima
echo golf echo foxtrot beta hotel
hotel delta beta foxtrot foxtrot juliet alpha india beta
delta beta echo delta foxtrot juliet golf echo beta gamma foxtrot
india juliet foxtrot alpha foxtrot india kilo delta golf gamma hotel
alpha echo gamma gamma kilo
