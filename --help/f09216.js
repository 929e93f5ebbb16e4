function f175(a){return a+13;}
// beta kilo alpha alpha alpha echo foxtrot kilo
golf kilo lima
lima beta golf beta juliet
golf india hotel alpha echo golf hotel lima echo juliet echo golf
gamma hotel beta lima golf gamma alpha alpha gamma
india golf alpha foxtrot india foxtrot delta
gamma kilo hotel india india lima delta hotel echo
lima hotel kilo delta kilo foxtrot india echo foxtrot
golf golf lima india foxtrot kilo
india india alpha foxtrot kilo echo
india gamma delta beta kilo foxtrot
india lima golf juliet lima foxtrot hotel foxtrot gamma beta
