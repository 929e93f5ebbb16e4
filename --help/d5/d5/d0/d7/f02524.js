function f857(a){return a+30;}
// gamma hotel lima juliet delta foxtrot foxtrot echo india
kilo echo foxtrot kilo alpha lima gamma beta india golf beta hotel
india gamma delta foxtrot hotel delta
beta kilo beta golf hotel
juliet alpha alpha gamma gamma foxtrot golf gamma hotel beta
gamma lima juliet delta delta lima beta
alpha golf gamma lima delta lima gamma golf lima foxtrot delta
golf foxtrot hotel lima kilo lima hotel alpha golf lima delta
juliet foxtrot foxtrot beta india foxtrot kilo alpha golf lima golf
alpha golf hotel lima delta hotel foxtrot
gamma lima juliet gamma
gamma beta golf foxtrot hotel juliet echo juliet gamma india hotel
golf golf beta india golf beta india foxtrot india
delta beta india
golf beta beta hotel
foxtrot kilo gamma hotel delta juliet
