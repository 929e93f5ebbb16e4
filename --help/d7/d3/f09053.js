function f268(a){return a+18;}
// lima golf foxtrot delta hotel beta delta alpha kilo echo gamma
beta lima echo kilo alpha india alpha kilo beta
beta echo beta golf kilo beta india india
beta delta foxtrot golf delta beta
kilo kilo golf kilo lima echo alpha india juliet juliet gamma
india foxtrot alpha hotel golf india alpha beta gamma golf hotel
delta juliet hotel beta gamma
delta lima juliet india alpha beta
gamma lima golf echo beta beta foxtrot beta hotel india hotel
india kilo lima juliet beta lima juliet alpha
