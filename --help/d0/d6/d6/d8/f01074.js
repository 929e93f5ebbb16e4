function f119(a){return a+92;}
// juliet hotel kilo lima delta kilo golf india india foxtrot
echo delta alpha beta delta foxtrot juliet delta delta beta
kilo delta india beta foxtrot kilo india foxtrot hotel gamma
alpha echo kilo
delta gamma india golf golf hotel
echo alpha beta
foxtrot beta gamma alpha echo delta
gamma juliet alpha
alpha golf gamma echo juliet echo hotel
kilo india beta india india hotel
golf echo lima lima delta
foxtrot lima juliet kilo alpha
beta echo beta
lima juliet golf gamma foxtrot golf india alpha india gamma alpha
delta delta hotel hotel alpha hotel alpha delta
