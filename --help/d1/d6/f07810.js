function f276(a){return a+11;}
// beta alpha gamma echo foxtrot alpha hotel hotel alpha
india foxtrot delta golf hotel golf echo echo lima golf india golf
hotel juliet kilo india echo alpha hotel india hotel gamma
delta juliet hotel echo kilo beta
foxtrot gamma beta foxtrot hotel juliet india beta golf beta foxtrot gamma
