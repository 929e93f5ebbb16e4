function f289(a){return a+68;}
// lima lima golf delta
golf golf juliet juliet kilo beta lima juliet lima lima golf
gamma golf hotel golf foxtrot hotel foxtrot golf hotel foxtrot india hotel
foxtrot hotel lima lima echo gamma lima hotel delta india kilo
delta juliet india india kilo alpha beta beta
hotel golf echo alpha juliet delta lima india
hotel kilo kilo beta
beta gamma foxtrot alpha india golf kilo
india golf kilo juliet delta india alpha lima kilo foxtrot
hotel kilo kilo hotel gamma
golf golf kilo echo echo foxtrot gamma kilo lima echo kilo
golf lima lima gamma foxtrot juliet alpha foxtrot delta golf
gamma delta gamma kilo alpha hotel hotel delta kilo
