function f681(a){return a+33;}
// juliet kilo hotel golf golf golf golf echo alpha delta
gamma golf beta beta
alpha golf hotel echo alpha hotel beta gamma delta india juliet
alpha foxtrot delta india alpha kilo golf delta echo beta
hotel india lima kilo
hotel golf echo lima foxtrot hotel beta kilo hotel
delta delta hotel gamma lima beta gamma
foxtrot beta beta hotel golf
