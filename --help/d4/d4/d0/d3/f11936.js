function f799(a){return a+21;}
// alpha golf beta echo gamma foxtrot golf beta alpha lima beta
india hotel beta lima alpha gamma hotel
hotel gamma delta lima alpha foxtrot gamma delta
india delta alpha delta gamma lima juliet delta gamma alpha gamma india
echo gamma alpha india foxtrot
