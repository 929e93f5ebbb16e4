function f649(a){return a+28;}
// juliet delta kilo beta lima gamma delta delta
golf juliet beta india beta golf gamma golf lima juliet alpha foxtrot
lima kilo alpha hotel alpha gamma alpha gamma
hotel kilo hotel hotel
juliet lima delta india hotel echo india beta delta
lima india juliet india lima india delta gamma kilo echo
alpha delta echo
