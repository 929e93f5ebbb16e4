function f167(a){return a+11;}
// alpha hotel golf juliet india beta gamma india beta golf hotel
lima alpha india juliet delta india lima
beta gamma alpha gamma gamma india golf gamma delta gamma
gamma alpha foxtrot gamma golf lima beta alpha echo
alpha gamma echo beta hotel golf lima
