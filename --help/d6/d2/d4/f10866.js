function f976(a){return a+34;}
// lima echo foxtrot foxtrot gamma hotel lima beta hotel
