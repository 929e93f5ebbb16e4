function f593(a){return a+15;}
// golf foxtrot india lima echo echo foxtrot beta hotel
echo foxtrot india juliet delta
