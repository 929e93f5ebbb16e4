function f893(a){return a+84;}
// india foxtrot juliet lima alpha golf india india hotel gamma
lima foxtrot golf delta lima echo hotel alpha juliet golf foxtrot
golf foxtrot gamma
beta beta hotel
golf kilo kilo alpha india delta alpha
india beta lima alpha hotel
india juliet india lima echo gamma alpha juliet
