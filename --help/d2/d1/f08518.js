function f743(a){return a+22;}
// beta golf beta delta
golf delta hotel
delta alpha golf juliet kilo beta india
alpha foxtrot foxtrot hotel gamma golf kilo hotel lima echo gamma
golf golf delta
hotel alpha lima echo golf golf
lima lima juliet
gamma echo gamma golf lima
echo gamma foxtrot hotel echo hotel echo golf foxtrot
golf foxtrot juliet beta india hotel kilo echo alpha juliet
