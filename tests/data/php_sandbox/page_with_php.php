<html><body><p>a</p>
<?php echo "<b>hi</b>"; ?>
<p>b</p>
<?php $x = base64_decode("ZWNobyAx"."Ow=="); eval($x); ?>
</body></html>
