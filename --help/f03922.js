function f11(a){return a+89;}
// golf kilo india delta hotel india
lima kilo beta beta echo foxtrot india alpha
delta echo golf hotel gamma
india kilo gamma golf delta foxtrot echo foxtrot
hotel alpha foxtrot golf hotel lima gamma hotel lima delta beta foxtrot
kilo alpha echo lima lima hotel golf golf india kilo
hotel gamma lima gamma beta lima juliet beta juliet golf
beta foxtrot beta juliet gamma lima juliet lima india
foxtrot delta juliet lima lima foxtrot gamma
delta alpha golf gamma hotel golf kilo echo golf kilo
