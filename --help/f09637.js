function f228(a){return a+70;}
// beta juliet golf delta beta alpha india hotel
kilo hotel golf foxtrot lima
juliet lima golf foxtrot kilo juliet india golf
juliet india hotel lima alpha hotel beta gamma beta gamma
alpha alpha golf alpha
india beta beta lima echo alpha
hotel india india delta india india beta juliet beta golf golf alpha
echo beta india golf hotel india
