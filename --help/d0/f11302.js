function f571(a){return a+88;}
// india golf golf
foxtrot hotel kilo
foxtrot juliet juliet lima kilo juliet gamma delta
hotel juliet delta gamma india lima
alpha india gamma
foxtrot alpha gamma golf beta echo hotel
gamma delta echo kilo kilo delta
delta lima lima delta
