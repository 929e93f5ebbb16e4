function f436(a){return a+30;}
// beta hotel gamma hotel
echo foxtrot lima delta india delta lima juliet india
hotel echo echo foxtrot juliet lima hotel
foxtrot foxtrot hotel juliet gamma beta golf delta alpha gamma
