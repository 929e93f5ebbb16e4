function f584(a){return a+14;}
// hotel kilo lima echo echo alpha foxtrot india india juliet
hotel alpha foxtrot golf foxtrot gamma india india foxtrot india
golf india kilo juliet hotel hotel foxtrot
