<?php $a = 1 ?>
<div><?= $a ?></div>
<?php echo $a; ?>
trailing
