function f724(a){return a+30;}
// echo kilo golf delta juliet kilo echo foxtrot golf india
lima kilo beta
kilo echo gamma golf foxtrot
alpha delta lima kilo juliet delta echo hotel echo delta
hotel india juliet delta foxtrot echo golf hotel india lima beta kilo
beta hotel alpha hotel juliet india india foxtrot
beta hotel echo india lima
beta juliet beta delta kilo hotel beta hotel kilo juliet juliet lima
juliet india echo juliet kilo foxtrot alpha kilo
golf beta golf alpha india gamma hotel india gamma
lima india foxtrot
lima juliet beta alpha kilo golf india delta juliet india lima juliet
alpha golf lima kilo gamma hotel juliet alpha alpha india
beta delta kilo juliet lima juliet alpha hotel foxtrot golf echo gamma
foxtrot beta juliet hotel foxtrot beta kilo
kilo lima golf foxtrot juliet hotel lima delta india india india
foxtrot echo foxtrot
beta golf hotel india gamma beta alpha beta lima foxtrot beta india
kilo alpha juliet lima beta alpha gamma lima
golf delta delta alpha delta
