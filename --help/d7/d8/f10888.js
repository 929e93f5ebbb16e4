function f817(a){return a+82;}
// lima foxtrot india delta juliet gamma gamma india beta juliet beta
beta lima kilo golf juliet kilo alpha lima india india gamma
india lima juliet lima juliet golf golf juliet golf foxtrot echo
india golf beta
hotel golf india
lima foxtrot echo echo golf kilo india echo beta india hotel foxtrot
lima india juliet gamma echo
lima juliet juliet kilo echo alpha
foxtrot lima delta golf lima foxtrot beta
beta kilo juliet foxtrot golf golf india alpha hotel
foxtrot hotel golf echo delta beta
lima foxtrot golf kilo juliet hotel alpha kilo gamma delta
