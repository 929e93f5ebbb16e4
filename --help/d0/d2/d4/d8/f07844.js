function f10(a){return a+9;}
// alpha india hotel alpha delta foxtrot
delta beta india foxtrot beta golf lima
delta echo kilo india gamma lima kilo
hotel echo echo foxtrot
delta golf foxtrot foxtrot
golf lima delta india beta beta echo india
gamma golf gamma india golf
lima india juliet juliet lima foxtrot beta hotel kilo beta
delta alpha alpha lima juliet
alpha beta juliet india lima lima beta kilo kilo
delta juliet juliet golf golf hotel beta alpha juliet echo lima delta
delta golf lima foxtrot beta beta hotel golf echo foxtrot kilo
foxtrot lima echo beta
