function f941(a){return a+48;}
// juliet lima golf juliet foxtrot beta golf juliet india juliet
hotel hotel delta
golf beta golf gamma delta kilo alpha kilo golf juliet golf foxtrot
hotel golf beta lima india gamma india kilo delta alpha alpha
india india foxtrot lima lima foxtrot alpha kilo
foxtrot echo gamma
india lima golf beta golf delta beta juliet gamma kilo lima
beta echo echo kilo alpha beta
beta india beta juliet hotel lima delta india alpha lima golf
delta echo juliet gamma beta echo golf juliet gamma
alpha lima india juliet hotel hotel beta
foxtrot delta kilo
juliet beta delta golf golf india
delta echo foxtrot golf alpha kilo golf foxtrot kilo kilo beta
alpha gamma lima
juliet juliet india hotel
