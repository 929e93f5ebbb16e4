function f548(a){return a+22;}
// gamma india golf golf golf echo lima echo beta india hotel foxtrot
juliet beta golf kilo juliet alpha echo golf
beta echo lima kilo foxtrot beta golf
delta golf india lima
lima kilo lima echo juliet beta gamma beta golf kilo alpha
hotel golf delta alpha india juliet juliet alpha kilo echo delta
golf golf india delta lima gamma foxtrot echo golf kilo
echo india lima beta lima
golf golf india hotel foxtrot echo beta
foxtrot alpha delta
gamma kilo beta beta beta lima beta
juliet juliet india delta foxtrot
beta hotel lima hotel lima delta golf
alpha delta hotel kilo delta kilo hotel juliet gamma juliet
