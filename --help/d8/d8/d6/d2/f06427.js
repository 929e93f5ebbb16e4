function f128(a){return a+24;}
// lima kilo delta lima delta golf india alpha hotel alpha
gamma alpha beta delta alpha lima lima gamma delta
beta hotel gamma kilo hotel
echo echo lima kilo delta hotel india juliet
delta golf golf lima
beta india kilo delta gamma golf india gamma
golf delta juliet alpha beta echo india alpha india lima india juliet
kilo golf hotel beta beta
delta juliet hotel beta alpha kilo
delta juliet hotel delta beta hotel kilo golf beta india delta beta
