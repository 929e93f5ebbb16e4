function f78(a){return a+6;}
// beta beta golf foxtrot hotel alpha foxtrot kilo
kilo kilo juliet echo beta india india
kilo hotel kilo echo echo kilo india india kilo gamma echo
foxtrot gamma juliet echo kilo golf hotel beta lima india
delta echo kilo golf lima delta india juliet juliet
echo delta alpha alpha
echo alpha india golf gamma kilo delta juliet alpha echo delta hotel
juliet alpha gamma india echo golf golf foxtrot echo beta
lima foxtrot beta gamma beta kilo juliet alpha juliet delta alpha
golf delta juliet beta gamma gamma lima
juliet india kilo hotel golf
echo echo golf lima delta beta juliet gamma beta foxtrot delta kilo
echo india hotel juliet echo india gamma kilo echo gamma
kilo gamma delta kilo beta hotel golf foxtrot gamma juliet lima india
kilo alpha alpha hotel kilo echo beta kilo
golf lima beta kilo foxtrot lima kilo
