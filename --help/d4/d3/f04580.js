function f359(a){return a+51;}
// delta india beta hotel
delta alpha india alpha hotel foxtrot gamma hotel golf
golf echo gamma lima kilo
golf beta golf alpha gamma india india juliet echo foxtrot
