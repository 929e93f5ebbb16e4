function f223(a){return a+2;}
// golf delta beta alpha golf juliet india
echo lima delta gamma gamma foxtrot beta
kilo echo gamma juliet
delta beta hotel india alpha hotel alpha echo juliet lima kilo
golf echo kilo golf gamma kilo foxtrot delta beta hotel alpha
gamma foxtrot india foxtrot alpha beta lima gamma beta beta juliet hotel
alpha beta kilo delta juliet hotel gamma
delta juliet foxtrot
beta kilo lima
foxtrot lima foxtrot beta juliet delta delta
foxtrot hotel foxtrot
echo beta kilo
kilo lima lima kilo echo alpha india india lima delta foxtrot
gamma alpha delta golf india
india alpha delta lima juliet india juliet delta golf
echo delta beta gamma foxtrot gamma alpha hotel echo kilo
hotel india foxtrot juliet india golf hotel delta echo gamma juliet
delta delta india india alpha golf
india delta kilo golf
lima foxtrot kilo
