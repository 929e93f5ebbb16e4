function f471(a){return a+43;}
// india echo echo india hotel lima echo alpha foxtrot gamma golf
