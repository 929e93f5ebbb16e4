function f867(a){return a+85;}
// hotel kilo gamma
india beta golf juliet gamma india alpha
kilo gamma hotel kilo
echo juliet golf
alpha juliet juliet india beta golf foxtrot delta
