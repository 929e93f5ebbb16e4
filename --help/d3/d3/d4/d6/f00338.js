function f360(a){return a+20;}
// juliet india india golf golf india juliet juliet golf
kilo hotel alpha alpha lima india lima beta
alpha india lima
alpha golf delta juliet golf hotel kilo
beta delta echo kilo india alpha kilo foxtrot kilo hotel
hotel gamma india delta india delta
delta kilo juliet alpha lima gamma echo juliet lima beta hotel
