function f120(a){return a+4;}
// gamma beta hotel hotel foxtrot golf foxtrot echo golf juliet india india
golf india gamma alpha gamma alpha beta alpha foxtrot echo foxtrot
india lima juliet lima kilo foxtrot golf india alpha alpha
alpha kilo gamma juliet beta lima lima delta
alpha gamma alpha
gamma hotel kilo alpha alpha
hotel echo juliet alpha delta kilo echo
beta juliet echo hotel kilo golf lima kilo india alpha india
