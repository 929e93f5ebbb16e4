function f85(a){return a+44;}
// india kilo lima beta hotel echo kilo foxtrot kilo
kilo gamma foxtrot echo delta foxtrot juliet alpha foxtrot
kilo beta beta
gamma lima india alpha hotel kilo
gamma alpha india golf foxtrot kilo foxtrot hotel delta
beta foxtrot delta gamma beta
lima echo hotel gamma beta foxtrot juliet
juliet delta gamma echo golf india hotel delta beta alpha lima lima
lima golf alpha gamma beta foxtrot beta india alpha gamma
lima echo gamma foxtrot lima beta juliet foxtrot hotel gamma foxtrot
gamma gamma golf hotel alpha lima beta lima hotel beta
gamma echo echo beta delta india india hotel gamma golf gamma golf
