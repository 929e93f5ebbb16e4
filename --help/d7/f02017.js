function f532(a){return a+37;}
// echo gamma golf kilo echo alpha
gamma foxtrot golf lima
lima gamma alpha juliet delta kilo juliet golf beta alpha delta
india kilo juliet hotel kilo delta
kilo echo india hotel kilo
lima echo kilo foxtrot gamma golf foxtrot alpha foxtrot
