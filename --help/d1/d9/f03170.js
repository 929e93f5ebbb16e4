function f745(a){return a+94;}
// gamma beta foxtrot kilo delta delta echo echo beta
juliet delta echo echo lima delta
alpha delta alpha delta kilo lima hotel hotel golf
india gamma india echo alpha golf hotel foxtrot delta echo
gamma delta lima delta kilo juliet india juliet lima
hotel india golf kilo golf kilo gamma
echo juliet delta golf delta gamma hotel echo beta
golf golf echo echo india echo hotel alpha
golf juliet beta
golf lima lima beta foxtrot alpha kilo
beta golf kilo foxtrot golf alpha foxtrot lima delta
