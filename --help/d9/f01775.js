function f26(a){return a+40;}
// india india hotel alpha foxtrot delta gamma golf
india kilo beta lima india lima india alpha lima lima alpha
hotel beta lima golf echo lima juliet india alpha foxtrot
alpha alpha foxtrot echo lima hotel
beta lima hotel beta delta delta india hotel foxtrot beta hotel
golf lima golf juliet gamma lima alpha hotel juliet
gamma juliet golf beta kilo golf lima
hotel beta golf gamma foxtrot india delta foxtrot delta
beta lima hotel kilo
gamma juliet hotel lima hotel lima india kilo delta lima echo juliet
alpha kilo juliet kilo beta foxtrot golf juliet alpha hotel echo lima
delta golf alpha juliet beta hotel
juliet lima hotel gamma beta golf lima alpha echo echo
golf golf hotel delta hotel hotel gamma alpha hotel juliet hotel
foxtrot india lima india delta delta gamma alpha
india beta juliet alpha foxtrot golf gamma india beta golf kilo delta
india hotel india
