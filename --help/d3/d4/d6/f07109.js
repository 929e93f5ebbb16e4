function f764(a){return a+37;}
// golf golf beta echo hotel gamma
delta delta echo echo hotel gamma lima alpha
lima delta gamma echo hotel lima alpha juliet
gamma golf lima
delta gamma india delta kilo foxtrot
india juliet alpha lima echo hotel juliet golf delta beta
juliet gamma echo india lima juliet lima golf delta
foxtrot gamma lima india beta kilo alpha golf beta golf
